"""The café hall's floor plan: the one description that the customers' routes, the dish spots,
the dot layout and the plan picture are made from (tools/hall/make_hall.py writes them all).

Hall points: origin at the bottom-left of the hall, y up, as "Panel_Game" of the hall screen
lays out its children. A customer's point is where its feet are (the skeleton's root). The
hall is drawn face-on with a little depth: the floor runs from the front edge (y = 0) to the
back wall (WALL_BASE); the higher a point on the floor, the further back it is, so draw order
follows depth (see Z).

Edit the numbers here, run `python3 tools/hall/make_hall.py`, look at docs/hall.png, and run
the HallPaths test. docs/hall.md explains the plan.
"""

HALL_SIZE = (2400, 640)
WALL_BASE = 350  # the floor meets the back wall here

# Customers as the hall shows them (skeleton art at 0.7; docs/art.md).
CUSTOMER_SCALE = 0.7
BODY_HALF_WIDTH = 35  # the body around the root, at 0.7
BODY_HEIGHT = 155  # the tallest customer standing (Lily's bun), at 0.7
WALK_SPEED = 100  # points per second, as the customer code moves
SEAT_TOP = 28  # a chair's seat is this far above the seated customer's point (40 x 0.7)

# Depth lines (y) on the floor, from the back to the front.
BAR_LINE = 280  # customers wait here, in front of the bar counter
BACK_ROW = 265  # desk 3 and its chairs
MAIN_AISLE = 200  # from the door past the bar to the tables; the door opens onto it
FRONT_ROW = 100  # desks 1, 2 and 4 and their chairs
FRONT_AISLE = 40  # in front of everything; the way to the front row's chairs

# Draw order inside "Panel_Game" (local z-orders). Furniture z-orders are the ones the hall
# screen gives its desks and chairs; customers take the z-order of the point they walk to.
Z = {
    "waiter": 3,  # behind the counter
    "bar": 4,  # the bar counter
    "at_bar": 5,  # customers waiting at the bar
    "back_chair": 6,  # Img_Chair5, Img_Chair6
    "back_seated": 7,  # customers seated at desk 3
    "back_desk": 8,  # Img_Desk3
    "aisle": 10,  # customers on the main aisle and in the doorway
    "front_chair": 11,  # Img_Chair1..4, 7, 8
    "front_seated": 12,  # customers seated at desks 1, 2, 4
    "front_desk": 13,  # Img_Desk1, 2, 4
    "front_aisle": 14,  # customers on the front aisle
    "door": 15,  # the door frame, drawn over whoever passes through it
}

# The door, in the left end wall: customers come in from the street beyond the hall's left
# edge, which no scroll position shows, and go back there.
DOOR = {
    "box": (0, 180, 90, 270),  # picture: x, y, width, height; the doorway is see-through
    "outside": -150,  # x where customers start and end, out of sight
    "threshold": -60,  # x just outside the door: the door opens for someone coming in
    "inside": 160,  # x just inside: the door closes behind someone coming in
}

# The bar counter along the back wall and its four waiting slots (1..4, left to right).
BAR = {
    "box": (310, 296, 580, 124),  # picture
    "floor": (320, 300, 560, 50),  # footprint on the floor
    "slots": (400, 530, 660, 790),  # x of slot 1..4 on BAR_LINE
    "waiter": 600,  # x of the waiter behind the counter; waiting customers face it
}

# Where the way to the front row leaves the main aisle: down the gap between the bar and
# desk 1 to the front aisle.
FRONT_TURN = 1035

# Desks: centre x and depth line. Seat 2d-1 sits left of desk d facing right, seat 2d right
# of it facing left.
DESKS = {1: (1250, FRONT_ROW), 2: (1680, FRONT_ROW), 3: (1895, BACK_ROW), 4: (2110, FRONT_ROW)}
DESK_BOX = (170, 90, 22)  # picture width, height, and how far below the depth line it starts
DESK_FLOOR = (160, 40)  # footprint width, depth (centred on the desk)
CHAIR_OFFSET = 120  # chair point from the desk centre
CHAIR_BOX = (60, 110, 14)  # picture width, height, start below the depth line
CHAIR_FLOOR = (44, 30)  # footprint width, depth (centred on the chair point)
SNACK_SPOT = (42, 60)  # seat's snack and dish: from the desk centre towards the seat, above
# the depth line (on the desk top)
